#pragma once

#include <functional>

namespace ostrel::testing {

/// Runs the body in a process of its own, and tells whether the body killed it with SIGKILL. A body that
/// throws, or a process that ends otherwise than by its own end or that signal, fails the run.
bool killed_in_child(const std::function<void()>& body);

}  // namespace ostrel::testing
