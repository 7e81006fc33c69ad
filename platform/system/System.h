#pragma once
// What differs between the systems the program runs on. Each system has its part in a folder of
// its own (linux/, windows/), and the build compiles the one for its target. Internal.
#include <cstddef>
#include <string>

// Before the toolkit starts: empty when windows can be shown, otherwise one line that says why
// not. Chooses what the toolkit starts with where the system needs a choice made.
std::string PrepareSystem();
// Once the toolkit runs: a display that goes away is reported in one line, however it is found.
void ReportLostDisplayInOneLine();
// The heap's free memory goes back to the system.
void ReturnFreeHeap();
// The smallest unit of memory the system gives back.
std::size_t PageSize();
// Whole pages of read-only program bytes leave the process; a later read brings them back.
void DropPages(void* AFirst, std::size_t ALength);
