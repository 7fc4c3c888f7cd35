// Casters only write depth.
void main() {}
