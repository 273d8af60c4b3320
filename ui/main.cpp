// zorvelt: the window program. It takes no arguments of its own (the toolkit's are honoured).
#include "ui/application.h"

int main(int argc, char** argv) {
  return zorvelt::RunApplication(argc, argv);
}
