// Moves towards the mouse and bounces off the room's edges.
var dx, dy;
dx = mouse_x - x;
dy = mouse_y - y;
if (point_distance(x, y, mouse_x, mouse_y) > 4)
{
    direction = point_direction(x, y, mouse_x, mouse_y);
    speed = min(8, sqrt(dx * dx + dy * dy) / 10);
}
else speed = 0;
if (x < 0 or x > room_width) hspeed = -hspeed;
if (y < 0 or y > room_height) vspeed = -vspeed;
draw_sprite(sprite_index, image_index, x, y);
