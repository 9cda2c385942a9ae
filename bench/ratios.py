#!/usr/bin/env python3
"""The browser's figures and target ratios from one browser_bench run, and
the open/close cycle over the IDE from one ide_bench run (scripts/bench runs
both and this):

    build/bin/browser_bench --benchmark_repetitions=5 --benchmark_out=build/browser_bench.json
    build/bin/ide_bench --benchmark_out=build/ide_bench.json
    python3 bench/ratios.py build/browser_bench.json [build/ide_bench.json]

Times are the medians of the repetitions (CPU time, which a loaded machine
disturbs less than wall time; wall time beside it); single runs count as
their own median.
"""
import json
import sys


def load(path):
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        name = b["run_name"]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                runs[name] = b
        else:
            runs.setdefault(name, b)
    return data["context"], runs


def to_ms(b, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b[key] * scale


def find(runs, prefix):
    for name, b in runs.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    raise KeyError(prefix)


def print_ide_sessions(ide_runs, bare_walk, sizes):
    """The browser in the IDE over the synthetic graphs, step by step (wall
    time of the steps, medians of the repetitions), against the bare walk of
    the same graph in the same sessions (and, as before, from the
    browser_bench run)."""
    try:
        sessions = {n: find(ide_runs, f"BrowserOverAGraph/{n}") for n in sizes}
    except KeyError:
        return
    print()
    print("| in ide5 (ms) | 1,000 | 10,000 | 100,000 |")
    print("|---|---|---|---|")
    for label, counter in [("the bare walk of the graph", "bare_walk_ms"),
                           ("opening the browser", "open_ms"), ("a view toggle, mean", "toggle_ms"),
                           ("the slowest view toggle", "slowest_toggle_ms"),
                           ("the first selection after opening", "first_click_ms"),
                           ("the first selection after a toggle", "first_click_after_toggle_ms"),
                           ("a later selection", "later_click_ms"),
                           ("the module's first selection after opening (its group expands)", "module_click_ms"),
                           ("the module's first selection after a toggle (its group expands)",
                            "module_click_after_toggle_ms")]:
        print(f"| {label} | " + " | ".join("{:.3g}".format(sessions[n][counter]) for n in sizes) + " |")
    print()
    print("| ratio in ide5 | 1,000 | 10,000 | 100,000 | target |")
    print("|---|---|---|---|---|")
    print("| mean toggle / the bare walk in ide5 | " + " | ".join(
        f"{sessions[n]['toggle_ms'] / sessions[n]['bare_walk_ms']:.2f}" for n in sizes) + " | <= 2.5 |")
    print("| slowest toggle / the bare walk in ide5 | " + " | ".join(
        f"{sessions[n]['slowest_toggle_ms'] / sessions[n]['bare_walk_ms']:.2f}" for n in sizes) + " | <= 2.5 |")
    print("| mean toggle / browser_bench's BareWalk | " + " | ".join(
        f"{sessions[n]['toggle_ms'] / bare_walk(n):.2f}" for n in sizes) + " | |")
    print("| slowest toggle / browser_bench's BareWalk | " + " | ".join(
        f"{sessions[n]['slowest_toggle_ms'] / bare_walk(n):.2f}" for n in sizes) + " | |")
    print("| first selection after a toggle / a later one | " + " | ".join(
        f"{sessions[n]['first_click_after_toggle_ms'] / sessions[n]['later_click_ms']:.2f}" for n in sizes)
        + " | <= 2 |")
    print("| first selection after opening / a later one | " + " | ".join(
        f"{sessions[n]['first_click_ms'] / sessions[n]['later_click_ms']:.2f}" for n in sizes) + " | <= 2 |")


def main(path, ide_path=None):
    context, runs = load(path)
    sizes = [1000, 10000, 100000]
    cpu = lambda n: to_ms(find(runs, n), "cpu_time")
    real = lambda n: to_ms(find(runs, n), "real_time")
    print(f"machine: {context.get('num_cpus')} CPUs, {context.get('mhz_per_cpu')} MHz; run {context.get('date')}")
    print()
    print("| figure | 1,000 | 10,000 | 100,000 |")
    print("|---|---|---|---|")
    for label, name, fmt in [
        ("BareWalk (ms, CPU)", "BareWalk", "{:.3g}"),
        ("RebuildTree (ms, CPU)", "RebuildTree", "{:.3g}"),
        ("RebuildTree (ms, wall)", "RebuildTree", None),
        ("FillPropertyList (ms, CPU)", "FillPropertyList", "{:.3g}"),
        ("FirstFillAfterRebuild (ms, CPU)", "FirstFillAfterRebuild", "{:.3g}"),
        ("FindObjectNode (ns per look-up, CPU)", "FindObjectNode", "ns"),
    ]:
        cells = []
        for n in sizes:
            key = f"{name}/{n}"
            if not any(r == key or r.startswith(key + "/") for r in runs):
                cells.append("not run")
            elif fmt is None:
                cells.append("{:.3g}".format(real(key)))
            elif fmt == "ns":
                cells.append("{:.3g}".format(cpu(key) * 1e6 / 1000))
            else:
                cells.append(fmt.format(cpu(key)))
        print(f"| {label} | " + " | ".join(cells) + " |")
    nodes = [find(runs, f"RebuildTree/{n}")["nodes"] for n in sizes]
    print("| tree nodes | " + " | ".join(f"{int(v):,}" for v in nodes) + " |")
    mem = [find(runs, f"TreeMemory/{n}") for n in sizes]
    for counter in ["rss_bytes_per_node", "heap_bytes_per_node", "peak_rss_bytes_per_node",
                    "rss_bytes_per_node_with_table", "heap_bytes_per_node_with_table"]:
        print(f"| {counter} | " + " | ".join("{:.0f}".format(m[counter]) for m in mem) + " |")
    print()
    print("| ratio | measured | target |")
    print("|---|---|---|")
    for n in sizes:
        print(f"| RebuildTree / BareWalk at {n:,} | {cpu(f'RebuildTree/{n}') / cpu(f'BareWalk/{n}'):.2f} | <= 2 |")
    try:
        turns = [find(runs, f"RebuildAgainstBareWalk/{n}") for n in sizes]
        print("| the same, the two taking turns (median of the pairs' ratios), 1,000 / 10,000 / 100,000 | "
              + " / ".join(f"{t['rebuild_per_bare_walk']:.2f}" for t in turns) + " | <= 2 |")
    except KeyError:
        pass
    print(f"| RebuildTree 100,000 / 10,000 | {cpu('RebuildTree/100000') / cpu('RebuildTree/10000'):.2f} | <= 10.5 |")
    print(f"| FillPropertyList 100,000 / 1,000 | "
          f"{cpu('FillPropertyList/100000') / cpu('FillPropertyList/1000'):.2f} | <= 1.5 |")
    print(f"| FirstFillAfterRebuild 100,000 / 1,000 | "
          f"{cpu('FirstFillAfterRebuild/100000') / cpu('FirstFillAfterRebuild/1000'):.2f} | <= 1.5 |")
    print(f"| resident bytes per tree node at 100,000 | {mem[2]['rss_bytes_per_node']:.0f} | <= 160 |")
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
            ide = find(ide_runs, f"OpenCloseOverTheIDE/{cycles}")
            print(f"| open/close x{cycles} over the IDE: resident MB after 1 / after {cycles} | "
                  f"{ide['rss_MB_after_1']:.1f} / {ide['rss_MB_after_last']:.1f} "
                  f"(+{ide['rss_growth_KB']:.0f} KB; heap +{ide['heap_growth_after_2_KB']:.0f} KB after the 2nd) "
                  f"| no growth beyond noise |")
        print_ide_sessions(ide_runs, lambda n: cpu(f"BareWalk/{n}"), sizes)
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
    print()
    print("| ValueText | ns (CPU) | text |")
    print("|---|---|---|")
    for name, b in runs.items():
        if name.startswith("ValueText/"):
            print(f"| {name.split('/')[1]} | {to_ms(b, 'cpu_time') * 1e6:.0f} | {b.get('label', '')} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/browser_bench.json",
         sys.argv[2] if len(sys.argv) > 2 else None)
