/*
 * Demangles a runtime type name and cuts off its enclosing scopes, falling back to the raw name
 * when demangling fails.
 */
#include "framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
    // A '::' inside template arguments is not the class's own scope.
    const auto templateStart = full.find('<');
    // For "a::Box<b::Item>" the head is "a::Box", so the result is "Box<b::Item>".
    const std::string head = full.substr(0, templateStart);
    const auto lastScope = head.rfind("::");
    if (lastScope == std::string::npos) return full;
    return full.substr(lastScope + 2);
}

}  // namespace game
