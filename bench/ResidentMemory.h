// What the process holds in memory, for the benchmarks' memory counters.
#pragma once

// Resident set size in bytes (VmRSS of /proc/self/status).
double ResidentBytes();
// The peak resident set size in bytes since the start or the last
// ResetPeakResident (VmHWM).
double PeakResidentBytes();
// Starts a new peak where the process stands; false where the kernel refuses.
bool ResetPeakResident();
// Bytes of the heap in use (allocated and not freed).
double HeapInUseBytes();
// Hands the heap's free pages back to the system, so that the resident set
// measured next holds no pages left over from earlier work.
void TrimHeap();
