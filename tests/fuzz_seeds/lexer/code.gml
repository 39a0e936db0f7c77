if (x > 0) { draw_text(x, y, "a // b"); } /* open
