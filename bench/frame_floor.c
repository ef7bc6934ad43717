/* The floor of a start: a program that does nothing but write a captured first frame to
   its terminal and then waits to be ended. It is written in C so that it loads only the C
   library: what is left is the cost of starting any program and of the terminal.
   Usage: cardlan_frame_floor FILE */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  static char frame[1 << 16];
  if (argc != 2) return 2;
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  ssize_t size = read(fd, frame, sizeof frame);
  close(fd);
  if (size <= 0 || write(STDOUT_FILENO, frame, (size_t)size) != size) return 1;
  for (;;) pause();
}
