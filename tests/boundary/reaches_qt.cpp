// Compiled with what forms/ and app/ see: it must fail, because only platform/ may know Qt.
#include <QWidget>
