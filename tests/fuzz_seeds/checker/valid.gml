1// A clean script with most statements.
var i, n;
n = ds_list_size(argument0)
for (i = 0; i < n; i += 1) {
    if (ds_list_find_value(argument0, i) == argument1) return i
}
switch (argument2) { case 1: case "a": x = 1; break; default: y = $FF }
with (obj_wall) do solid = true
do { a -= 1 } until a <= 0
repeat (3) instance_create(x, y, obj_ball)
global.b[1, 2] = other.x + (id).y + not c and d xor e div 2 mod 3
return -1
