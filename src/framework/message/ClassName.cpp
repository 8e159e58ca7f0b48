/*
 * Demangles a type's name and strips its qualifiers, falling back on the raw name when demangling
 * fails.
 */
#include "framework/message/ClassName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace orvalin::framework {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search runs back from the first '<', so `a::Box<b::Item>` gives `Box<b::Item>`.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace orvalin::framework
