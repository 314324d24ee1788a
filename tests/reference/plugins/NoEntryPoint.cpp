// A library named like the thesaurus plug-in that lacks its entry point.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int ShowSomethingElse() {
    return 1;
}
