#pragma once

#include "ui/screen.hpp"

namespace ondrava::mathematics {

// The three data-file tools; returns on Esc.
void mathematicsMenu(ui::Screen& screen);

}  // namespace ondrava::mathematics
