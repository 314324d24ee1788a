#pragma once

struct WindowContext;

// Connects editChangeCase, ToolsJoinLines, ToolsReformatLines, ToolsRemoveBlankLines,
// ToolsTrimAll, ToolsTrimLeft, ToolsTrimRight, ToolsReverse, ToolsEncrypt, ToolsDecrypt,
// ToolsSort and ToolsEval to the editor of the context. The Change Case dialog is created here,
// once, as a child of the dialog parent, and lives as long as it.
void installTextTools(WindowContext& context);
