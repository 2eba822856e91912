#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace penny {

void ShowFatalError(const std::string& message) {
  // It may fail, for want of a display; the log and standard error have the message all the same.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Penny in a Pickle has stopped", message.c_str(), nullptr);
}

}  // namespace penny
