#include "PellidorApp.h"

int main(int argc, char* argv[]) {
    return PellidorApp::run(argc, argv);
}
