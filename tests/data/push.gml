if argument0 = "Push"
{
    // Pushed by the player, the block moves one cell further if the cell is free.
    with (obj_block) {
        if (place_free(x + other.hspeed, y)) {
            x += other.hspeed;
            sound_play(snd_push);
        }
    }
    pushes += 1;
    if (pushes >= 10) {
        show_message("You pushed it all the way.");
    }
}
else {
    image_speed = 0;
}
