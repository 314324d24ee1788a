#error "varnel_core is headless: it links QtCore and QtGui only, never QtWidgets"
