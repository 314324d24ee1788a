// Compiled with the core's include guard: including a widgets header must fail.
#include <QtWidgets/QWidget>
