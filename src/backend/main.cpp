#include <cstdio>

int main(int argc, char** argv) {
    std::puts("listening on http://127.0.0.1:0");
    return 0;
}
