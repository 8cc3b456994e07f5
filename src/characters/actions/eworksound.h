#pragma once

// The counter of work that sounds now and then (collecting, building): the
// square roots of the elapsed milliseconds gather in it, the sum truncated
// to a whole number and kept within the int range. Once it exceeds 100 it
// starts again from 0 and true says that a sound is due.
bool workSoundDue(int& counter, int ms);
