#include "run_game.h"

int main(int, char *argv[])
{
    return kolvaro::runGame(argv[0]);
}
