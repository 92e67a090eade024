#pragma once
// The own-server login's reply as the panels keep it.
struct LoginRes {
    int Id = 0;
    int Savetxt = 0;
};
