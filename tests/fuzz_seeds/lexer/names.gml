speed = 0.5 + $FF; alarm[0] = c_red; #define s
