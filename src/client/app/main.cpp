#include <cstdio>

int main(int argc, char** argv) {
    std::puts("tessaloom");
    return 0;
}
