// A module file without the registration function: opening it works, loading the episode must not.
extern "C" __attribute__((visibility("default"))) int cw_not_a_module() {
    return 0;
}
