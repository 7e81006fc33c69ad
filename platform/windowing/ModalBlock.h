#pragma once
// Internal: which windows a modal window shuts out.
class QWidget;

// AWidget is not on the screen, or its window lies under a modal window: it takes no action from
// any source. The toolkit keeps mouse and keyboard from such a window, but not a press that
// comes through the accessibility interfaces.
bool ShutOutByModalWindow(const QWidget* AWidget);
