draw_text(x, y, "a, (b" /* c, d */ + // e(
string(score), 