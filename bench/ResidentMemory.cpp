/*
 * Takes resident figures from the kernel's /proc text, parsed afresh on each call, and heap
 * figures from glibc's allocator.
 */
#include "ResidentMemory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when absent.
double StatusKilobytes(const std::string& field)
{
    // The colon in the match keeps a field from matching a longer name; 1234 kB gives 1263616.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        double kilobytes = 0;
        value >> kilobytes;
        return kilobytes * 1024.0;
    }
    // Also reached when the file cannot be opened.
    return 0;
}

} // namespace

double ResidentBytes() { return StatusKilobytes("VmRSS"); }

double PeakResidentBytes() { return StatusKilobytes("VmHWM"); }

bool ResetPeakResident()
{
    // Writing 5 sets VmHWM back to the current VmRSS; without the flush, a refused write would not
    // show in the returned state.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

double HeapInUseBytes()
{
    // mallinfo2 counts in size_t; the int fields of mallinfo would wrap on large heaps.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);  // small chunks, and the large ones mapped apart
}

void TrimHeap() { malloc_trim(0); }
