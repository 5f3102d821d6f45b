#pragma once

// The few numbers of the kernel's I/O priorities that the decoder's confinement and its test need. They are
// the kernel's ABI, which never changes; its own header can't be included, since some of its versions define
// a function that C++ can't parse.
namespace pictures::ioPriority {

/// `ioprio_get` and `ioprio_set` name one process by its number, 0 for the caller.
constexpr int whoProcess = 1;
/// The class of a priority stands above its level.
constexpr int classShift = 13;
/// The lowest class: the process's I/O waits until nobody else's is left.
constexpr int idleClass = 3;

constexpr int valueOf(int priorityClass, int level) { return priorityClass << classShift | level; }

}  // namespace pictures::ioPriority
