#pragma once

class NodePages;
class StyleCommands;
struct WindowContext;

// Connects the paragraph styles to the main window: the style box of the style tool bar (filled
// at start, applying the picked style, following the text at the caret), the commands
// FormatStyleManager, FormatPara and FormatText, and the style "Normal" for the empty pages that
// `pages` makes.
StyleCommands& installStyles(WindowContext& context, NodePages& pages);
