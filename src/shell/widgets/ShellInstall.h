#pragma once

struct WindowContext;

// Connects the window's own commands (Exit, About), the help window and the recent documents.
void installShell(WindowContext& context);
