#pragma once

#include <QString>

struct WindowContext;

// Connects ToolsNameLookup, ToolsLingua, ToolsSearchTool and ToolsCalc to the editor of the
// context, and the thesaurus button `btnWW` of the tool bar (the command states enable it while
// text is selected). `thesaurusLibrary` names the thesaurus plug-in; empty for the one beside
// the program.
void installReferenceTools(WindowContext& context, const QString& thesaurusLibrary = {});
