/* The yardstick for a drill in the terminal: the least a program can do to
 * show the screen there, one full screen of 80 columns in 24-bit colour
 * written at once, then waiting in poll() for its terminal. Built and run by
 * measure_terminal.sh. usage: bare_terminal [ROWS]   (default 25) */
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    const int rows = argc > 1 ? atoi(argv[1]) : 25;
    static char screen[1 << 20];
    size_t at = 0;
    at += (size_t)snprintf(screen + at, sizeof screen - at, "\033[?1049h\033[H");
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 80; ++column) {
            at += (size_t)snprintf(screen + at, sizeof screen - at, "\033[38;2;%d;%d;255m\033[48;2;0;0;%dm%c",
                                   (row * 10) & 255, (column * 3) & 255, (row * 5) & 255,
                                   'A' + (row + column) % 26);
        }
        if (row + 1 < rows) at += (size_t)snprintf(screen + at, sizeof screen - at, "\r\n");
    }
    if (write(1, screen, at) < 0) return 1;
    struct pollfd in = {0, POLLIN, 0};
    for (;;) {
        if (poll(&in, 1, -1) > 0 && (in.revents & (POLLHUP | POLLERR))) break;
        if (in.revents & POLLIN) {
            char key;
            if (read(0, &key, 1) <= 0 || key == 'q') break;
        }
    }
    return 0;
}
