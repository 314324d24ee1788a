#pragma once

#include <functional>

class QUrl;
struct WindowContext;

namespace HelpInstall {

// Help > Online: the maker's page and the page the thesaurus data comes from.
inline constexpr const char* kMakerUrl = "https://www.orvalle.design/varnel";
inline constexpr const char* kThesaurusUrl = "https://wordnet.princeton.edu/download";

// What opens an address (the desktop's browser); tests replace it.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

} // namespace HelpInstall

// Help > Contents (F1): the user manual in the program's help window, one for the main window.
// Help > Online > Orvalle Design and Word Web open their pages in the browser.
void installHelp(WindowContext& context);
