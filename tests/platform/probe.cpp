/*
 * Joins and empties the journal, and lets scene files call a probe's Note as an operation.
 */
#include "probe.h"

#include <fmt/format.h>

#include "platform/scene/registry.h"

namespace penny {

std::string Journal::Take() {
  const auto entries = std::exchange(Service<Journal>().entries, {});
  return fmt::format("{}", fmt::join(entries, ", "));
}

Probe::Probe() { Expose("Note", &Probe::Note); }

void Probe::Note(const std::string& what) {
  Journal::Note(node->name + " " + what);
  // Taken out before it runs, so it runs once and outlives a probe that it destroys.
  if (const auto hook = hooks.extract(what)) hook.mapped()();
}

REGISTER_COMPONENT(Probe);

}  // namespace penny
