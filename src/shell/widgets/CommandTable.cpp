#include "CommandTable.h"

#include "shell/widgets/CommandIcons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

using namespace CommandIcons;

// The commands in their table order. A new command is one more row here plus one handler in
// the install function of its part.
constexpr CommandRow kRows[] = {
    {"ImportDirTree",
     "Import",
     QT_TRANSLATE_NOOP("CommandTable", "Import Directory"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Import a directory tree structure for all selected file types"),
     false,
     {"document-import;folder-open", "\u21f2", kBrown},
     Needs::Nothing},
    {"FileNew",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "&New"),
     "Ctrl+N",
     QT_TRANSLATE_NOOP("CommandTable", "Create New File"),
     false,
     {"document-new", "N", kBlue},
     Needs::Nothing},
    {"FormatText",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Format &Text"),
     "Ctrl+F6",
     QT_TRANSLATE_NOOP("CommandTable", "Format Text Dialog"),
     false,
     {"preferences-desktop-font;font-x-generic", "T", kPurple},
     Needs::Nothing},
    {"EditUndo1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Undo"),
     "Alt+Backspace",
     QT_TRANSLATE_NOOP("CommandTable", "Undo Last Action"),
     false,
     {"edit-undo", "\u21b6", kBlue},
     Needs::Undo},
    {"EditCut1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "Cu&t"),
     "Ctrl+X",
     QT_TRANSLATE_NOOP("CommandTable", "Cut"),
     false,
     {"edit-cut", "\u2702", kGrey},
     Needs::Selection},
    {"EditCopy1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Copy"),
     "Ctrl+C",
     QT_TRANSLATE_NOOP("CommandTable", "Copy"),
     false,
     {"edit-copy", "\u2750", kGrey},
     Needs::Selection},
    {"formatBackground",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Background Color"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Format background color"),
     false,
     {"format-fill-color;color-fill", "ab", kYellow},
     Needs::Nothing},
    {"FormatFont",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Font"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Format font"),
     false,
     {"preferences-desktop-font;font-x-generic", "F", kPurple},
     Needs::Nothing},
    {"EditPasteSpecial",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "Paste &Special"),
     "Ctrl+Shift+V",
     QT_TRANSLATE_NOOP("CommandTable", "Paste special dialog"),
     false,
     {"edit-paste", "P*", kGrey},
     Needs::Nothing},
    {"EditPaste1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Paste"),
     "Ctrl+V",
     QT_TRANSLATE_NOOP("CommandTable", "Paste"),
     false,
     {"edit-paste", "P", kGrey},
     Needs::Paste},
    {"EditDelete1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Delete"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Delete Selected Text"),
     false,
     {"edit-delete", "\u2715", kRed},
     Needs::Selection},
    {"EditSelectAll1",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "Select &All"),
     "Ctrl+A",
     QT_TRANSLATE_NOOP("CommandTable", "Select All Text"),
     false,
     {"edit-select-all", "\u25a3", kGrey},
     Needs::Nothing},
    {"FileOpen",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "&Open"),
     "Ctrl+O",
     QT_TRANSLATE_NOOP("CommandTable", "Open Existing fIle"),
     false,
     {"document-open", "O", kBrown},
     Needs::Nothing},
    {"FileSave",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "&Save"),
     "Ctrl+S",
     QT_TRANSLATE_NOOP("CommandTable", "Save Current File"),
     false,
     {"document-save", "S", kBlue},
     Needs::Modification},
    {"FileSaveAs",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "Save &As"),
     "F11",
     QT_TRANSLATE_NOOP("CommandTable", "Save Current File As"),
     false,
     {"document-save-as", "S\u2026", kBlue},
     Needs::Nothing},
    {"FilePrint",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "&Print"),
     "Ctrl+P",
     QT_TRANSLATE_NOOP("CommandTable", "Print Current Document"),
     false,
     {"document-print", "\u2399", kGrey},
     Needs::DocumentFile},
    {"SearchFind",
     "Search",
     QT_TRANSLATE_NOOP("CommandTable", "&Find"),
     "Ctrl+F",
     QT_TRANSLATE_NOOP("CommandTable", "Find In Current Document"),
     false,
     {"edit-find", "?", kBlue},
     Needs::Nothing},
    {"SearchFindNext",
     "Search",
     QT_TRANSLATE_NOOP("CommandTable", "Find &Next"),
     "F3",
     QT_TRANSLATE_NOOP("CommandTable", "Find Next In Current Document"),
     false,
     {"edit-find-next;go-next", "?\u203a", kBlue},
     Needs::Nothing},
    {"SearchReplace",
     "Search",
     QT_TRANSLATE_NOOP("CommandTable", "&Replace"),
     "Ctrl+H",
     QT_TRANSLATE_NOOP("CommandTable", "Search and Replace In Current Document"),
     false,
     {"edit-find-replace", "?\u21c4", kBlue},
     Needs::Nothing},
    {"SearchInDocument",
     "Search",
     QT_TRANSLATE_NOOP("CommandTable", "Search in &Document..."),
     "Ctrl+Shift+H",
     QT_TRANSLATE_NOOP("CommandTable", "Search the titles and pages of every node"),
     false,
     {"edit-find;system-search", "?*", kBlue},
     Needs::Nothing},
    {"EditRedo",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Redo"),
     "Ctrl+Shift+Z",
     QT_TRANSLATE_NOOP("CommandTable", "Redo Last Action"),
     false,
     {"edit-redo", "\u21b7", kBlue},
     Needs::Redo},
    {"HelpAbout",
     "Help",
     QT_TRANSLATE_NOOP("CommandTable", "&About"),
     "Ctrl+F1",
     QT_TRANSLATE_NOOP("CommandTable", "About Varnel"),
     false,
     {"help-about", "i", kBlue},
     Needs::Nothing},
    {"FormatBold",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Bold"),
     "Ctrl+B",
     QT_TRANSLATE_NOOP("CommandTable", "Bold"),
     true,
     {"format-text-bold", "B", kGrey},
     Needs::Nothing},
    {"FormatItalic",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Italic"),
     "Ctrl+I",
     QT_TRANSLATE_NOOP("CommandTable", "Italic"),
     true,
     {"format-text-italic", "I", kGrey},
     Needs::Nothing},
    {"FormatUnderline",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Underline"),
     "Ctrl+U",
     QT_TRANSLATE_NOOP("CommandTable", "Underline"),
     true,
     {"format-text-underline", "U", kGrey},
     Needs::Nothing},
    {"FilePrintSetup",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "Print Set&up"),
     "Ctrl+Y",
     QT_TRANSLATE_NOOP("CommandTable", "Printer Setup"),
     false,
     {"document-page-setup", "\u2399\u2699", kGrey},
     Needs::Nothing},
    {"FileExit",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "&Exit"),
     "Alt+F4",
     QT_TRANSLATE_NOOP("CommandTable", "Exit Application"),
     false,
     {"application-exit", "\u23fb", kRed},
     Needs::Nothing},
    {"FormatFontColor",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Font &Color"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Change Font Color"),
     false,
     {"format-text-color", "A", kRed},
     Needs::Nothing},
    {"FormatAlignLeft",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Align &Left"),
     "Ctrl+L",
     QT_TRANSLATE_NOOP("CommandTable", "Align Paragraph Left"),
     true,
     {"format-justify-left", "\u2261", kGrey},
     Needs::Nothing},
    {"FormatAlignCenter",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Align &Center"),
     "Ctrl+E",
     QT_TRANSLATE_NOOP("CommandTable", "Align Paragraph Center"),
     true,
     {"format-justify-center", "\u2261", kGrey},
     Needs::Nothing},
    {"FormatAlignRight",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Align &Right"),
     "Ctrl+R",
     QT_TRANSLATE_NOOP("CommandTable", "Align Paragraph Right"),
     true,
     {"format-justify-right", "\u2261", kGrey},
     Needs::Nothing},
    {"FormatAlignFull",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Align &Full"),
     "",
     "",
     true,
     {"format-justify-fill", "\u2261", kGrey},
     Needs::Nothing},
    {"FormatBullets",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Bullets"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Bulletted List"),
     false,
     {"format-list-unordered", "\u2022\u2261", kGrey},
     Needs::Nothing},
    {"TreeAddNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "&Add Node"),
     "Ctrl+J",
     QT_TRANSLATE_NOOP("CommandTable", "Add Node To Tree"),
     false,
     {"list-add", "+", kGreen},
     Needs::Nothing},
    {"TreeDeleteNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "&Delete Node"),
     "Ctrl+D",
     QT_TRANSLATE_NOOP("CommandTable", "Delete Node From Tree"),
     false,
     {"list-remove", "\u2212", kRed},
     Needs::Node},
    {"TreeChangeIcon",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Change Icon"),
     "Ctrl+F2",
     QT_TRANSLATE_NOOP("CommandTable", "Change Icon Of Selected Node In Tree"),
     false,
     {"preferences-desktop-theme;emblem-photos", "\u263a", kOrange},
     Needs::Node},
    {"InsertObject",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "Object"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Insert an object into document"),
     false,
     {"insert-object", "\u25a0", kPurple},
     Needs::Nothing},
    {"InsertPicture",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "&Picture"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Insert a picture from a file into your document"),
     false,
     {"insert-image", "\u25a8", kPurple},
     Needs::Nothing},
    {"FormatPara",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Format Paragraph"),
     "F6",
     QT_TRANSLATE_NOOP("CommandTable", "Format paragraph"),
     false,
     {"format-indent-more", "\u00b6", kPurple},
     Needs::Nothing},
    {"editChangeCase",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "C&hange Case"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Change case of selected text"),
     false,
     {"", "Aa", kBlue},
     Needs::Selection},
    {"InsertObjectProperties",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "Object P&roperties"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "View object properties"),
     false,
     {"document-properties", "\u25a0i", kPurple},
     Needs::Nothing},
    {"formatHidden",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Hidden"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Format as hidden"),
     true,
     {"view-hidden;view-conceal", "H", kGrey},
     Needs::Nothing},
    {"FormatDisabled",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Disabled"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Format as disabled"),
     true,
     {"", "D", kGrey},
     Needs::Nothing},
    {"formatProtected",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "Pro&tected"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Format as protected"),
     true,
     {"changes-prevent", "\u26bf", kOrange},
     Needs::Nothing},
    {"InsertFromFile",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "From Text &File"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Insert from file"),
     false,
     {"insert-text;text-x-generic", "\u2263", kPurple},
     Needs::Nothing},
    {"ToolsSpellSelection",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Spell Check Selection"),
     "Ctrl+F7",
     QT_TRANSLATE_NOOP("CommandTable", "Spell check selection"),
     false,
     {"tools-check-spelling", "\u2713", kGreen},
     Needs::DocumentFile},
    {"ToolsSpellCheck",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Spell Check Document"),
     "F7",
     QT_TRANSLATE_NOOP("CommandTable", "Spell check"),
     false,
     {"tools-check-spelling", "\u2713", kGreen},
     Needs::Nothing},
    {"ToolsCalc",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Calculator"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Use calculator"),
     false,
     {"accessories-calculator", "\u00b1", kGrey},
     Needs::Nothing},
    {"treeRenameNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Rename"),
     "F2",
     QT_TRANSLATE_NOOP("CommandTable", "Rename node"),
     false,
     {"edit-rename", "ab|", kGreen},
     Needs::Node},
    {"ToolsJoinLines",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Join Lines"),
     "Ctrl+K",
     QT_TRANSLATE_NOOP("CommandTable", "Join selected lines into one"),
     false,
     {"", "\u21b5", kOrange},
     Needs::Selection},
    {"ImportDocument",
     "Import",
     QT_TRANSLATE_NOOP("CommandTable", "Import &Document"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Import a document"),
     false,
     {"document-import;document-open", "\u21e9", kBrown},
     Needs::Node},
    {"FormatStyleManager",
     "Format",
     QT_TRANSLATE_NOOP("CommandTable", "&Style Manager"),
     "Ctrl+F11",
     QT_TRANSLATE_NOOP("CommandTable", "Style Manager Dialog"),
     false,
     {"", "S\u00b6", kPurple},
     Needs::Nothing},
    {"EditProperties",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "&Properties"),
     "F5",
     QT_TRANSLATE_NOOP("CommandTable", "Edit article properties"),
     false,
     {"document-properties", "i", kBlue},
     Needs::Nothing},
    {"FileProperties",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "Properties"),
     "Ctrl+Shift+F2",
     QT_TRANSLATE_NOOP("CommandTable", "View / Set Document Proerties"),
     false,
     {"document-properties", "i", kBrown},
     Needs::DocumentFile},
    {"ToolsWordWrap",
     "Options",
     QT_TRANSLATE_NOOP("CommandTable", "&Word Wrap"),
     "Ctrl+W",
     QT_TRANSLATE_NOOP("CommandTable", "Toggle word wrap"),
     true,
     {"text-wrap", "\u21a9", kGrey},
     Needs::Nothing},
    {"ToolsWordSelection",
     "Options",
     QT_TRANSLATE_NOOP("CommandTable", "Word S&election"),
     "Ctrl+Shift+W",
     QT_TRANSLATE_NOOP("CommandTable", "Toggle word selection"),
     true,
     {"edit-select", "W", kGrey},
     Needs::Nothing},
    {"ToolsLiveSpelling",
     "Options",
     QT_TRANSLATE_NOOP("CommandTable", "&Live Spelling Marks"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Mark unknown words as you type"),
     true,
     {"tools-check-spelling", "\u2713", kRed},
     Needs::Nothing},
    {"TreeSortNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "&Sort Node"),
     "Ctrl+F3",
     QT_TRANSLATE_NOOP("CommandTable", "Sort nodes"),
     false,
     {"view-sort-ascending", "\u21c5", kGreen},
     Needs::Node},
    {"ToolsReformatLines",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Reformat Lines"),
     "Ctrl+Shift+K",
     QT_TRANSLATE_NOOP("CommandTable", "Reformat Paragraphs"),
     false,
     {"", "\u00b6\u2194", kOrange},
     Needs::Selection},
    {"ToolsRemoveBlankLines",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Remove &Blank Lines"),
     "Ctrl+Alt+K",
     QT_TRANSLATE_NOOP("CommandTable", "Remove Blank lines from paragraph"),
     false,
     {"edit-clear-all;edit-clear", "\u2300", kOrange},
     Needs::Selection},
    {"ToolsTrimAll",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Trim All"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Trim spaces from both sides"),
     false,
     {"", "|a|", kOrange},
     Needs::Selection},
    {"ToolsTrimLeft",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Trim Left"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Trim spaces from the left"),
     false,
     {"", "|a", kOrange},
     Needs::Selection},
    {"ToolsTrimRight",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Trim Right"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Trim spaces from the right"),
     false,
     {"", "a|", kOrange},
     Needs::Selection},
    {"ExportDocument",
     "Import",
     QT_TRANSLATE_NOOP("CommandTable", "Export &Document"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Export a document"),
     false,
     {"document-export;document-save-as", "\u21e7", kBrown},
     Needs::DocumentFileAndNode},
    {"TreeCopyLink",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "&Copy Link"),
     "Ctrl+Alt+C",
     QT_TRANSLATE_NOOP("CommandTable", "Copy node link"),
     false,
     {"insert-link", "\u221e", kGreen},
     Needs::Node},
    {"ToolsReverse",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Reverse"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Reverse the string"),
     false,
     {"object-flip-horizontal", "\u21c6", kOrange},
     Needs::Selection},
    {"ToolsEncrypt",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Scramble"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Scramble the selected text by a fixed shift of its letters. This is not "
                       "encryption: anyone can unscramble it"),
     false,
     {"dialog-password;changes-prevent", "\u26bf", kRed},
     Needs::Selection},
    {"ToolsDecrypt",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Unscramble"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Unscramble text that Scramble shifted (a fixed shift, not encryption)"),
     false,
     {"changes-allow", "\u26bf", kGreen},
     Needs::Selection},
    {"ToolsSort",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Sort"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Sort selected lines"),
     false,
     {"view-sort-descending;view-sort-ascending", "\u21c5", kOrange},
     Needs::Selection},
    {"EditCountWords",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "Count &Words"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Count words"),
     false,
     {"", "W#", kBlue},
     Needs::Nothing},
    {"EditCountChars",
     "Edit",
     QT_TRANSLATE_NOOP("CommandTable", "Count Characters"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Count characters"),
     false,
     {"", "C#", kBlue},
     Needs::Nothing},
    {"InsertIcon",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "Ico&n"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Insert an icon"),
     false,
     {"emblem-photos", "\u263a", kPurple},
     Needs::Nothing},
    {"TreePrint",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Print Tree Layout"),
     "Ctrl+Shift+P",
     QT_TRANSLATE_NOOP("CommandTable", "Print tree layout"),
     false,
     {"document-print-preview;document-print", "\u2399", kGreen},
     Needs::DocumentFile},
    {"InsertLink",
     "Insert",
     QT_TRANSLATE_NOOP("CommandTable", "Insert &Link"),
     "",
     "",
     false,
     {"insert-link", "\u221e", kPurple},
     Needs::Nothing},
    {"TreeFindNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Find Node"),
     "Ctrl+Shift+F",
     QT_TRANSLATE_NOOP("CommandTable", "Find Node"),
     false,
     {"system-search;edit-find", "?", kGreen},
     Needs::Nothing},
    {"ExportNode2",
     "Import",
     QT_TRANSLATE_NOOP("CommandTable", "Export Node To Directory"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Export node tree to a directory structure"),
     false,
     {"document-export;folder-new", "\u21e7", kBrown},
     Needs::DocumentFile},
    {"TreeMoveUp",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Move Up"),
     "",
     "",
     false,
     {"go-up", "\u2191", kGreen},
     Needs::Nothing},
    {"TreeMoveDown",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "TreeMoveDown"),
     "",
     "",
     false,
     {"go-down", "\u2193", kGreen},
     Needs::Nothing},
    {"TreeMoveLeft",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Move &Left"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Move the node one level out, behind its parent (Ctrl+Left in the tree)"),
     false,
     {"go-previous", "\u2190", kGreen},
     Needs::Node},
    {"TreeMoveRight",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Move &Right"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Move the node one level in, under the node above it (Ctrl+Right in the "
                       "tree)"),
     false,
     {"go-next", "\u2192", kGreen},
     Needs::Node},
    {"TreeSplitNode",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "S&plit Node Here"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Make the text behind the caret a new node after this one"),
     false,
     {"edit-cut", "\u2702", kGreen},
     Needs::Node},
    {"TreeMergeNext",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "&Merge With Next"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Add the page and the children of the next node to this one"),
     false,
     {"list-add", "+", kGreen},
     Needs::Node},
    {"ToolsEval",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Evaluate"),
     "Ctrl+Shift+E",
     "",
     false,
     {"system-run", "=", kOrange},
     Needs::Nothing},
    {"InsertAll",
     "Insert",
     "",
     "",
     "",
     false,
     {"emblem-photos", "\u263a", kPurple},
     Needs::Nothing},
    {"fileImportCog",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "Import Varnel File"),
     "",
     "",
     false,
     {"document-import;document-open-recent", "\u21e9", kBrown},
     Needs::Nothing},
    {"AA_Story_Add",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "&Add Story"),
     "Alt+J",
     QT_TRANSLATE_NOOP("CommandTable", "Add Story Template Node Tree"),
     false,
     {"bookmark-new;folder-templates", "\u2605", kGreen},
     Needs::Nothing},
    // The template node commands: the hint is the key that names the template file.
    {"AddScene",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "Add &Scene"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "scene"),
     false,
     {"document-new", "S", kGreen},
     Needs::Nothing},
    {"AddPlotline",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "Add &Plotline"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "plotline"),
     false,
     {"document-new", "P", kGreen},
     Needs::Nothing},
    {"AddCharacterSketch",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "Add &Character Sketch"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "sketch"),
     false,
     {"document-new", "C", kGreen},
     Needs::Nothing},
    {"AddCharacterBiography",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "Add Character &Biography"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "biography"),
     false,
     {"document-new", "B", kGreen},
     Needs::Nothing},
    {"AddWorldFantasy",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "World Builder - &Fantasy"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "fantasy"),
     false,
     {"document-new", "F", kGreen},
     Needs::Nothing},
    {"AddWorldSciFi",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "World Builder - Sc&i Fi"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Scifi"),
     false,
     {"document-new", "Sf", kGreen},
     Needs::Nothing},
    {"AddReview",
     "Stories",
     QT_TRANSLATE_NOOP("CommandTable", "&Add Review"),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "review"),
     false,
     {"document-new", "R", kGreen},
     Needs::Nothing},
    {"ToolsLingua",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Lingua"),
     "Ctrl+Shift+F7",
     "",
     false,
     {"preferences-desktop-locale", "\u00e0\u00e9", kBlue},
     Needs::Nothing},
    {"ToolsNameLookup",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Name Lookup"),
     "Ctrl+Alt+Shift+F7",
     QT_TRANSLATE_NOOP("CommandTable", "View Name Lookup Tool"),
     false,
     {"x-office-address-book;contact-new", "\u263a?", kBlue},
     Needs::Nothing},
    {"ToolsCheckNames",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "Check &Names..."),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Find character names a reader may confuse"),
     false,
     {"tools-check-spelling;system-users", "Aa?", kBlue},
     Needs::Nothing},
    {"ToolsOutline",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Outline"),
     "Ctrl+Shift+O",
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "The branch as an outline: status, POV, synopsis, words and what is included"),
     false,
     {"view-list-details;view-list-text", "\u2630", kBlue},
     Needs::Nothing},
    {"ToolsWritingProgress",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Writing Progress..."),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Words against their targets, words written per day and the streak"),
     false,
     {"office-chart-bar;x-office-spreadsheet", "\u2587", kBlue},
     Needs::Nothing},
    {"TreeTakeSnapshot",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Take S&napshot..."),
     "",
     QT_TRANSLATE_NOOP("CommandTable", "Keep a dated copy of the node's text"),
     false,
     {"camera-photo;document-save", "\u25a3", kGrey},
     Needs::Node},
    {"TreeSnapshots",
     "Tree",
     QT_TRANSLATE_NOOP("CommandTable", "Snapsh&ots..."),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Compare the node's text with its snapshots and restore one"),
     false,
     {"document-revert;edit-undo", "\u25a3?", kGrey},
     Needs::Node},
    {"ToolsSearchTool",
     "Tools",
     QT_TRANSLATE_NOOP("CommandTable", "&Search Tool"),
     "",
     QT_TRANSLATE_NOOP("CommandTable",
                       "Use this to search various research related search engines"),
     false,
     {"web-browser;system-search", "\u2295", kBlue},
     Needs::Nothing},
    {"FilePrintPreview",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "P&rint Preview"),
     "Ctrl+Shift+Y",
     QT_TRANSLATE_NOOP("CommandTable", "Preview how current document will look when printed"),
     false,
     {"document-print-preview", "\u2399?", kGrey},
     Needs::Nothing},
    {"FileCompile",
     "File",
     QT_TRANSLATE_NOOP("CommandTable", "Co&mpile Manuscript..."),
     "",
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Join the pages into one manuscript file (ODT, DOCX, EPUB, PDF, Markdown, HTML, text)"),
     false,
     {"document-export;x-office-document", "M", kBlue},
     Needs::DocumentFile},
};

int keyCode(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(modifiers, Qt::Key(key.key())).toCombined();
}

// A caption or hint of the table in the user's language; the table holds the English source.
QString translated(const char* text) {
    return *text == '\0' ? QString() : QCoreApplication::translate("CommandTable", text);
}

// A line edit (a box of a tool bar, an in-place rename) keeps its own editing keys.
bool keepsOwnKeys(const QObject* target) {
    return qobject_cast<const QLineEdit*>(target) != nullptr;
}

} // namespace

CommandTable::CommandTable(QWidget* window) : QObject(window), m_window(window) {
    for (const CommandRow& row : kRows) {
        const QString name = QString::fromLatin1(row.name);
        auto* action = new QAction(translated(row.caption), window);
        action->setObjectName(name);
        action->setProperty("category", QString::fromLatin1(row.category));
        action->setProperty("varnelPending", true);
        action->setIcon(CommandIcons::fromPicture(row.picture));
        const QString hint = translated(row.hint);
        action->setToolTip(hint.isEmpty() ? QString(action->text()).remove(u'&') : hint);
        action->setStatusTip(hint);
        action->setCheckable(row.toggle);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, name] { run(name); });
        window->addAction(action);
        m_actions.insert(name, action);
        m_ordered.append(action);
    }
    applyShortcuts(KeySet::Classic);
    qApp->installEventFilter(this);
}

QKeySequence CommandTable::defaultShortcut(const CommandRow& row, KeySet set) {
    if (set == KeySet::Desktop) {
        // The desktop's standard keys; where the program's own key is a standard key of
        // another meaning (Ctrl+W closes, Ctrl+Y redoes elsewhere), the command goes without.
        // `fallback` stands in where the platform names no binding for the standard key.
        struct Standard {
            const char* name;
            QKeySequence::StandardKey key;
            const char* fallback;
        };
        static constexpr Standard kStandard[] = {
            {"FileNew", QKeySequence::New, "Ctrl+N"},
            {"FileOpen", QKeySequence::Open, "Ctrl+O"},
            {"FileSave", QKeySequence::Save, "Ctrl+S"},
            {"FileSaveAs", QKeySequence::SaveAs, "Ctrl+Shift+S"},
            {"FilePrint", QKeySequence::Print, "Ctrl+P"},
            {"FileExit", QKeySequence::Quit, "Ctrl+Q"},
            {"EditUndo1", QKeySequence::Undo, "Ctrl+Z"},
            {"EditRedo", QKeySequence::Redo, "Ctrl+Shift+Z"},
            {"EditCut1", QKeySequence::Cut, "Ctrl+X"},
            {"EditCopy1", QKeySequence::Copy, "Ctrl+C"},
            {"EditPaste1", QKeySequence::Paste, "Ctrl+V"},
            {"EditSelectAll1", QKeySequence::SelectAll, "Ctrl+A"},
            {"SearchFind", QKeySequence::Find, "Ctrl+F"},
            {"SearchFindNext", QKeySequence::FindNext, "F3"},
            {"SearchReplace", QKeySequence::Replace, "Ctrl+H"},
            {"FormatBold", QKeySequence::Bold, "Ctrl+B"},
            {"FormatItalic", QKeySequence::Italic, "Ctrl+I"},
            {"FormatUnderline", QKeySequence::Underline, "Ctrl+U"},
        };
        for (const Standard& standard : kStandard) {
            if (qstrcmp(standard.name, row.name) == 0) {
                const QList<QKeySequence> keys = QKeySequence::keyBindings(standard.key);
                // Redo: Ctrl+Shift+Z, the binding every desktop shares.
                for (const QKeySequence& key : keys)
                    if (key.toString(QKeySequence::PortableText) == u"Ctrl+Shift+Z")
                        return key;
                return keys.isEmpty() ? QKeySequence(QString::fromLatin1(standard.fallback),
                                                     QKeySequence::PortableText)
                                      : keys.first();
            }
        }
        static constexpr const char* kWithout[] = {"ToolsWordWrap", "FilePrintSetup"};
        for (const char* name : kWithout)
            if (qstrcmp(name, row.name) == 0)
                return {};
    }
    return QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText);
}

void CommandTable::applyShortcuts(KeySet set, const QHash<QString, QKeySequence>& custom) {
    m_byKey.clear();
    for (const CommandRow& row : kRows) {
        QAction* action = m_actions.value(QString::fromLatin1(row.name));
        const auto own = custom.constFind(action->objectName());
        const QKeySequence sequence = own != custom.cend() ? *own : defaultShortcut(row, set);
        action->setShortcut(sequence);
        if (!sequence.isEmpty())
            m_byKey.insert(sequence[0].toCombined(), action);
    }
}

QHash<QKeySequence, QStringList> CommandTable::conflicts(const QHash<QString, QKeySequence>& keys) {
    QHash<QKeySequence, QStringList> byKey;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (!it.value().isEmpty())
            byKey[it.value()].append(it.key());
    QHash<QKeySequence, QStringList> shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList names = it.value();
            names.sort();
            shared.insert(it.key(), names);
        }
    }
    return shared;
}

QHash<QString, QKeySequence> CommandTable::shortcuts() const {
    QHash<QString, QKeySequence> keys;
    for (QAction* action : m_ordered)
        if (!action->shortcut().isEmpty())
            keys.insert(action->objectName(), action->shortcut());
    return keys;
}

CommandTable::~CommandTable() {
    qApp->removeEventFilter(this);
}

std::span<const CommandRow> CommandTable::rows() {
    return kRows;
}

QAction* CommandTable::action(const QString& name) const {
    return m_actions.value(name);
}

QAction* CommandTable::knownAction(const QString& name, const char* operation) const {
    QAction* command = action(name);
    if (command == nullptr)
        qWarning("CommandTable::%s: no command named %s", operation, qPrintable(name));
    return command;
}

void CommandTable::setHandler(const QString& name, std::function<void()> handler) {
    QAction* command = knownAction(name, "setHandler");
    if (command == nullptr)
        return;
    m_handlers.insert(name, std::move(handler));
    command->setProperty("varnelPending", false);
    command->setEnabled(true);
}

bool CommandTable::hasHandler(const QString& name) const {
    return m_handlers.contains(name);
}

QStringList CommandTable::pendingCommands() const {
    QStringList names;
    for (const QAction* command : m_ordered)
        if (!hasHandler(command->objectName()))
            names.append(command->objectName());
    return names;
}

void CommandTable::setCommandEnabled(const QString& name, bool enabled) {
    if (QAction* command = knownAction(name, "setCommandEnabled"))
        command->setEnabled(enabled && hasHandler(name));
}

void CommandTable::setCommandChecked(const QString& name, bool checked) {
    if (QAction* command = knownAction(name, "setCommandChecked"))
        command->setChecked(checked);
}

void CommandTable::run(const QString& name) {
    QAction* command = action(name);
    if (command == nullptr || !command->isEnabled())
        return;
    if (m_beforeCommand)
        m_beforeCommand();
    if (!command->isEnabled())
        return;
    // Copy: a handler may replace itself.
    const std::function<void()> handler = m_handlers.value(name);
    if (handler)
        handler();
}

bool CommandTable::isTableShortcut(const QKeyEvent& key) const {
    return m_byKey.contains(keyCode(key));
}

bool CommandTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_window || keepsOwnKeys(watched))
        return false;
    if (!isTableShortcut(*static_cast<QKeyEvent*>(event)))
        return false;
    // Override: refuse it (the event stays unaccepted), so the window's shortcut runs.
    // Key press: the shortcut did not fire because its command is disabled; the key must not
    // reach the control either (Ctrl+Y would redo in a text edit).
    return true;
}
