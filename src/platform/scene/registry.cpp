/*
 * Maps component names to types in one shared table: Register fills it, Create looks up a name and
 * calls its factory, and NameOf searches it by type.
 */
#include "platform/scene/registry.h"

#include <map>

namespace penny {
namespace {

struct Entry {
  const std::type_info* type;
  ComponentRegistry::Factory create;
};

std::map<std::string, Entry>& Entries() {
  // Built on first use, so registrations that run while globals are initialised find it ready.
  static std::map<std::string, Entry> entries;
  return entries;
}

}  // namespace

void ComponentRegistry::Register(const char* name, const std::type_info& type, Factory factory) {
  // A name that is already taken keeps its first entry.
  Entries().emplace(name, Entry{&type, factory});
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name, const Data& place) {
  const auto entry = Entries().find(name);
  if (entry == Entries().end()) place.Fail(UnknownName("component", name, NamesOf(Entries())));
  return entry->second.create();
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  for (const auto& [name, entry] : Entries()) {
    if (*entry.type == type) return name;
  }
  return "component of the kind needed here";
}

}  // namespace penny
