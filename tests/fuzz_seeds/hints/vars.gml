if (keyboard_check(vk_numpad0)) { x += hspeed; alarm[0] = room_speed; }
