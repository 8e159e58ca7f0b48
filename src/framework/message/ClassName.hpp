#pragma once

#include <string>
#include <typeinfo>

namespace orvalin::framework {

/// The name of a class as its source has it, without namespaces or enclosing classes.
std::string ClassName(const std::type_info& type);

}  // namespace orvalin::framework
