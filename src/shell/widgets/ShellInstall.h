#pragma once

struct WindowContext;

// Connects the window's own commands: Exit and About.
void installShell(WindowContext& context);
