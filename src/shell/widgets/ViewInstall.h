#pragma once

struct WindowContext;

// The View menu's commands: each tool bar, the tree pane and the status bar shown or hidden (kept
// in the settings, group "View"), the page's zoom (the view only; the page keeps its font
// sizes), full screen, and focus mode (only the page, in a column of readable width, with the
// typing line kept in the middle; Escape or the command again brings back what was shown).
void installView(WindowContext& context);
