#pragma once

class FormatCommands;
struct WindowContext;

// Connects the editing commands (clipboard, undo, paste special) and the formatting commands of
// the page editor, with the font boxes of the style tool bar and the editor's own keys. Gives the
// formatting commands, which take the node icon list once it is known.
FormatCommands& installEditing(WindowContext& context);
