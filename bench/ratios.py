#!/usr/bin/env python3
"""The browser's figures and target ratios from one browser_bench run, the
open/close cycle over the IDE and the browser in ide5 from one ide_bench run,
and one owner of many components from one classes_bench run (scripts/bench
runs them and this):

    build/bin/browser_bench --benchmark_repetitions=5 --benchmark_out=build/browser_bench.json
    build/bin/ide_bench --benchmark_out=build/ide_bench.json
    build/bin/classes_bench --benchmark_filter=OwnerOfMany --benchmark_out=build/classes_bench.json
    python3 bench/ratios.py build/browser_bench.json [build/ide_bench.json [build/classes_bench.json]]

Times are the medians of the repetitions (CPU time, which a loaded machine
disturbs less than wall time; wall time beside it); single runs count as
their own median.
"""
import json
import os
import sys


def load(paths):
    """The medians of one or more runs' JSON files (paths joined by commas);
    the context is the first file's."""
    context, runs = None, {}
    for path in paths.split(","):
        with open(path) as f:
            data = json.load(f)
        context = context or data["context"]
        for b in data["benchmarks"]:
            name = b["run_name"]
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    runs[name] = b
            else:
                runs.setdefault(name, b)
    return context, runs


def cpu_model():
    """The CPU's model name and its cores, as the machine reports them."""
    model, cores = None, set()
    core = {}
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                key, _, value = line.partition(":")
                key, value = key.strip(), value.strip()
                if key == "model name" and model is None:
                    model = value
                elif key in ("physical id", "core id"):
                    core[key] = value
                elif not key and core:
                    cores.add((core.get("physical id"), core.get("core id")))
                    core = {}
    except OSError:
        pass
    if core:
        cores.add((core.get("physical id"), core.get("core id")))
    return model or "unknown CPU", len(cores)


def print_machine(context):
    """The machine the run had, from the machine itself: the CPU's model, its
    cores and the caches Google Benchmark read from the system; and how the
    library reports its own build."""
    model, cores = cpu_model()
    caches = ", ".join(
        f"L{c['level']} {c['type'].lower()} {c['size'] // 1024} KiB"
        + (f" (shared by {c['num_sharing']})" if c.get("num_sharing", 1) > 1 else "")
        for c in context.get("caches", []))
    print(f"machine: {model}; {os.cpu_count()} logical CPUs, {cores} cores; "
          f"{context.get('mhz_per_cpu')} MHz; caches: {caches}; run {context.get('date')}")
    if context.get("library_build_type") == "debug":
        print("Google Benchmark reports itself a debug build: Debian's package is built without NDEBUG. "
              "The code measured is the project's own RelWithDebInfo build; the library only starts and stops the clocks.")


def figure(v):
    """Three significant digits, without an exponent for thousands."""
    return f"{v:,.0f}" if abs(v) >= 1000 else f"{v:.3g}"


def to_ms(b, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b[key] * scale


def find(runs, prefix):
    for name, b in runs.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    raise KeyError(prefix)


def print_ide_sessions(ide_runs, bare_walk):
    """The browser in the IDE over the synthetic graphs, step by step (wall
    time of the steps, medians of the repetitions), against the bare walk of
    the same graph in the same sessions (and, as before, from the
    browser_bench run, where it ran that size)."""
    sizes = [n for n in (1000, 10000, 100000, 1000000) if any(
        r == f"BrowserOverAGraph/{n}" or r.startswith(f"BrowserOverAGraph/{n}/") for r in ide_runs)]
    if not sizes:
        return
    sessions = {n: find(ide_runs, f"BrowserOverAGraph/{n}") for n in sizes}
    header = " | ".join(f"{n:,}" for n in sizes)
    rule = "|---" * (len(sizes) + 1) + "|"
    print()
    print(f"| in ide5 (ms) | {header} |")
    print(rule)
    for label, counter in [("the bare walk of the graph", "bare_walk_ms"),
                           ("opening the browser", "open_ms"), ("a view toggle, mean", "toggle_ms"),
                           ("the slowest view toggle", "slowest_toggle_ms"),
                           ("the first selection after opening", "first_click_ms"),
                           ("the first selection after a toggle", "first_click_after_toggle_ms"),
                           ("a later selection", "later_click_ms"),
                           ("the module's first selection after opening (its group expands)", "module_click_ms"),
                           ("the module's first selection after a toggle (its group expands)",
                            "module_click_after_toggle_ms")]:
        print(f"| {label} | " + " | ".join(figure(sessions[n][counter]) for n in sizes) + " |")
    if all("process_growth_bytes_per_node" in sessions[n] for n in sizes):
        print("| tree nodes | " + " | ".join(f"{int(sessions[n]['nodes']):,}" for n in sizes) + " |")
        print("| the whole process's growth from the graph alone to the browser open, bytes per tree node | "
              + " | ".join(f"{sessions[n]['process_growth_bytes_per_node']:.0f}" for n in sizes) + " |")

    def cells(f):
        return " | ".join(f(n) for n in sizes)

    def against_bench(counter):
        return lambda n: (f"{sessions[n][counter] / bare_walk(n):.2f}" if bare_walk(n) else "not run")

    print()
    print(f"| ratio in ide5 | {header} | target |")
    print(rule + "---|")
    print("| opening / the bare walk in ide5 | " + cells(
        lambda n: f"{sessions[n]['open_ms'] / sessions[n]['bare_walk_ms']:.2f}") + " | <= 2 |")
    print("| mean toggle / the bare walk in ide5 | " + cells(
        lambda n: f"{sessions[n]['toggle_ms'] / sessions[n]['bare_walk_ms']:.2f}") + " | <= 1.5 |")
    print("| slowest toggle / the bare walk in ide5 | " + cells(
        lambda n: f"{sessions[n]['slowest_toggle_ms'] / sessions[n]['bare_walk_ms']:.2f}") + " | <= 2 |")
    print("| mean toggle / browser_bench's BareWalk | " + cells(against_bench("toggle_ms")) + " | |")
    print("| slowest toggle / browser_bench's BareWalk | " + cells(against_bench("slowest_toggle_ms")) + " | |")
    print("| first selection after a toggle / a later one | " + cells(
        lambda n: f"{sessions[n]['first_click_after_toggle_ms'] / sessions[n]['later_click_ms']:.2f}") + " | <= 2 |")
    print("| first selection after opening / a later one | " + cells(
        lambda n: f"{sessions[n]['first_click_ms'] / sessions[n]['later_click_ms']:.2f}") + " | <= 2 |")


def main(path, ide_path=None, classes_path=None):
    context, runs = load(path)
    sizes = [1000, 10000, 100000]
    cpu = lambda n: to_ms(find(runs, n), "cpu_time")
    real = lambda n: to_ms(find(runs, n), "real_time")
    ran = lambda key: any(r == key or r.startswith(key + "/") for r in runs)
    # The rebuild, its floor and the tree's memory run over a million too.
    wide = sizes + [n for n in (1000000,) if ran(f"RebuildTree/{n}")]
    print_machine(context)
    print()
    print("| figure | " + " | ".join(f"{n:,}" for n in wide) + " |")
    print("|---" * (len(wide) + 1) + "|")
    for label, name, fmt in [
        ("BareWalk (ms, CPU)", "BareWalk", "ms"),
        ("RebuildTree (ms, CPU)", "RebuildTree", "ms"),
        ("RebuildTree (ms, wall)", "RebuildTree", None),
        ("FillPropertyList (ms, CPU)", "FillPropertyList", "ms"),
        ("FirstFillAfterRebuild (ms, CPU)", "FirstFillAfterRebuild", "ms"),
        ("FindObjectNode, warm: the same 1,000 look-ups again (ns per look-up, CPU)", "FindObjectNode", "ns"),
        ("FindObjectNodeCold: the first 1,000 look-ups after a rebuild (ns per look-up, CPU)",
         "FindObjectNodeCold", "ns"),
    ]:
        cells = []
        for n in wide:
            key = f"{name}/{n}"
            if not ran(key):
                cells.append("not run")
            elif fmt is None:
                cells.append(figure(real(key)))
            elif fmt == "ns":
                cells.append(figure(cpu(key) * 1e6 / 1000))
            else:
                cells.append(figure(cpu(key)))
        print(f"| {label} | " + " | ".join(cells) + " |")
    nodes = [find(runs, f"RebuildTree/{n}")["nodes"] for n in wide]
    print("| tree nodes | " + " | ".join(f"{int(v):,}" for v in nodes) + " |")
    mem = {n: find(runs, f"TreeMemory/{n}") for n in wide if ran(f"TreeMemory/{n}")}
    for label, counter in [("resident bytes per tree node, Qt's view included (TreeMemory)", "rss_bytes_per_node"),
                           ("heap bytes per tree node (TreeMemory)", "heap_bytes_per_node"),
                           ("peak resident bytes per tree node during the build (TreeMemory)",
                            "peak_rss_bytes_per_node")]:
        print(f"| {label} | " + " | ".join(
            "{:.0f}".format(mem[n][counter]) if n in mem else "not run" for n in wide) + " |")
    for peer, label in [("StandardItemModelMemory", "QStandardItemModel in a QTreeView"),
                        ("TreeWidgetMemory", "QTreeWidget")]:
        peer_mem = {n: find(runs, f"{peer}/{n}") for n in wide if ran(f"{peer}/{n}")}
        if not peer_mem:
            continue
        print(f"| the same tree in {label}: resident / heap bytes per node (peer) | " + " | ".join(
            f"{peer_mem[n]['rss_bytes_per_node']:.0f} / {peer_mem[n]['heap_bytes_per_node']:.0f}"
            if n in peer_mem else "not run" for n in wide) + " |")
    print()
    print("| ratio | measured | target |")
    print("|---|---|---|")
    for n in wide:
        print(f"| RebuildTree / BareWalk at {n:,} | {cpu(f'RebuildTree/{n}') / cpu(f'BareWalk/{n}'):.2f} | <= 2 |")
    try:
        turns = [find(runs, f"RebuildAgainstBareWalk/{n}")["rebuild_per_bare_walk"] for n in wide]
        print("| the same, the two taking turns (median of the pairs' ratios), "
              + " / ".join(f"{n:,}" for n in wide) + " | "
              + " / ".join(f"{t:.2f}" for t in turns) + " | <= 2 |")
        print(f"| the largest of those ratios over the smallest | {max(turns) / min(turns):.2f} | <= 1.15 |")
    except KeyError:
        pass
    print(f"| RebuildTree 100,000 / 10,000 | {cpu('RebuildTree/100000') / cpu('RebuildTree/10000'):.2f} | <= 10.5 |")
    print(f"| FillPropertyList 100,000 / 1,000 | "
          f"{cpu('FillPropertyList/100000') / cpu('FillPropertyList/1000'):.2f} | <= 1.5 |")
    print(f"| FirstFillAfterRebuild 100,000 / 1,000 | "
          f"{cpu('FirstFillAfterRebuild/100000') / cpu('FirstFillAfterRebuild/1000'):.2f} | <= 2 |")
    try:
        print(f"| FindObjectNodeCold 100,000 / 1,000 | "
              f"{cpu('FindObjectNodeCold/100000') / cpu('FindObjectNodeCold/1000'):.2f} | |")
    except KeyError:
        pass
    print(f"| resident bytes per tree node at 100,000 | {mem[100000]['rss_bytes_per_node']:.0f} | <= 160 |")
    if 1000000 in mem:
        print(f"| resident bytes per tree node at 1,000,000 | {mem[1000000]['rss_bytes_per_node']:.0f} | <= 150 |")
    rebuild = find(runs, "RebuildTree/100000")
    if "caption_mean_bytes" in rebuild:
        print(f"| captions at 100,000: mean bytes / share on the heap | {rebuild['caption_mean_bytes']:.1f} / "
              f"{rebuild['caption_heap_share'] * 100:.0f} % | as the IDE's tree: 19 / 59 % |")
    for peer in ("StandardItemModelOfTheTree", "TreeWidgetOfTheTree"):
        try:
            cells = [(cpu(f"BareWalk/{n}") + cpu(f"{peer}/{n}")) / cpu(f"RebuildTree/{n}") for n in sizes]
        except KeyError:
            continue
        print(f"| (BareWalk + {peer}) / RebuildTree, 1,000 / 10,000 / 100,000 | "
              + " / ".join(f"{c:.2f}" for c in cells) + " | (peer) |")
    oc = find(runs, "OpenClose")
    print(f"| open/close x100 over 10,000: resident MB after 1 / after 100 | "
          f"{oc['rss_MB_after_1']:.1f} / {oc['rss_MB_after_last']:.1f} "
          f"(+{oc['rss_growth_KB']:.0f} KB; heap +{oc['heap_growth_KB']:.0f} KB, "
          f"+{oc['heap_growth_after_2_KB']:.0f} KB after the 2nd) | no growth beyond noise |")
    if ide_path:
        _, ide_runs = load(ide_path)
        for cycles in (100, 400):
            try:
                ide = find(ide_runs, f"OpenCloseOverTheIDE/{cycles}")
            except KeyError:
                continue
            print(f"| open/close x{cycles} over the IDE: resident MB after 1 / after {cycles} | "
                  f"{ide['rss_MB_after_1']:.1f} / {ide['rss_MB_after_last']:.1f} "
                  f"(+{ide['rss_growth_KB']:.0f} KB; heap +{ide['heap_growth_after_2_KB']:.0f} KB after the 2nd) "
                  f"| no growth beyond noise |")
        print_ide_sessions(ide_runs, lambda n: cpu(f"BareWalk/{n}") if n in sizes else None)
    print()
    print("| shape (ms, CPU) | 1,000 | 10,000 | 100,000 |")
    print("|---|---|---|---|")
    for name in ["RebuildTreeOfChain", "RebuildTreeOfSiblings", "MakeAndFreeChain", "MakeAndFreeSiblings",
                 "DestroyShown", "DestroyUnwatched"]:
        cells = []
        for n in sizes:
            try:
                cells.append("{:.3g}".format(cpu(f"{name}/{n}")))
            except KeyError:
                cells.append("not run")
        print(f"| {name} | " + " | ".join(cells) + " |")
    try:
        ends = {(n, shown): cpu(f"EndOfAReferencedComponent/{n}/{shown}") for n in sizes for shown in (0, 1)}
        chains = {(n, shown): cpu(f"FreeChainLeafFirst/{n}/{shown}") for n in sizes for shown in (0, 1)}
    except KeyError:
        ends = None
    if ends:
        print()
        print("| end (ms, CPU): without / under the browser (ratio) | 1,000 | 10,000 | 100,000 |")
        print("|---|---|---|---|")
        for label, runs_of in [("one component that n others hold, shown by n + 1 nodes", ends),
                               ("a chain n deep freed leaf first, the whole tree shown", chains)]:
            print(f"| {label} | " + " | ".join(
                f"{runs_of[n, 0]:.3g} / {runs_of[n, 1]:.3g} ({runs_of[n, 1] / runs_of[n, 0]:.2f})" for n in sizes)
                + " |")
    if classes_path:
        _, classes_runs = load(classes_path)
        try:
            owner = find(classes_runs, "OwnerOfManyAgainstTenth/200000")
            print()
            print("| one owner of n components made (ms), taking turns | 20,000 | 200,000 | ratio | target |")
            print("|---|---|---|---|---|")
            print(f"| OwnerOfManyAgainstTenth | {owner['make_tenth_ms']:.3g} | {owner['make_all_ms']:.3g} | "
                  f"{owner['make_all_per_tenth']:.2f} | <= 20 |")
        except KeyError:
            pass
    print()
    print("| ValueText | ns (CPU) | text |")
    print("|---|---|---|")
    for name, b in runs.items():
        if name.startswith("ValueText/"):
            print(f"| {name.split('/')[1]} | {to_ms(b, 'cpu_time') * 1e6:.0f} | {b.get('label', '')} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/browser_bench.json",
         sys.argv[2] if len(sys.argv) > 2 else None,
         sys.argv[3] if len(sys.argv) > 3 else None)
