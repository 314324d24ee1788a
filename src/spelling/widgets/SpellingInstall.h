#pragma once

struct WindowContext;

// Connects spell checking to the window: the spelling lists, read on a worker thread during
// start-up (the window's loadSpellingLists step) and waited for by whoever needs them first; the
// commands ToolsSpellCheck and ToolsSpellSelection; the live spelling marks of the editor with
// their option ToolsLiveSpelling (setting "LiveSpelling", on unless turned off).
void installSpelling(WindowContext& context);
