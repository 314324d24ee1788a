#pragma once

struct WindowContext;

// Help > Contents (F1): the user manual in the program's help window, one for the main window.
void installHelp(WindowContext& context);
