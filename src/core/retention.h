#pragma once

namespace penny {

/// Stores today as the day on which the game was first opened.
void RecordFirstOpen();

/// Reports a player who is still here three days later, and seven. An unreadable first day reports nothing.
void CheckRetention();

}  // namespace penny
