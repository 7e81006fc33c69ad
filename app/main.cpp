// Program body: set up the framework, create the main window hidden and play the demo. The
// program lives inside the main window's modal loop and ends when Play returns.
#include "Application.h"
#include "StyleManager.h"
#include "主窗口.h"

int main() {
  Application->Initialize();
  Application->SetMainFormOnTaskBar(true);
  Application->SetTitle("朗岳分班示范");
  TStyleManager::TrySetStyle("Sapphire Kamri", true);
  Application->CreateForm(FM主窗口);
  FM主窗口->Play();
  return 0;
}
