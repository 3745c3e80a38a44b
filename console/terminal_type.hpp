#pragma once

namespace ondrava::console {

// Refuses, before anything is drawn, a terminal the screen cannot be shown
// on (an unknown type, or one without cursor addressing such as "dumb"):
// keys would act on a screen the user never sees. Throws
// std::runtime_error with a line for the user.
void requireFullScreenTerminal();

}  // namespace ondrava::console
