// rafilon-text: the Arabic text engine on the command line.
int main() {
    return 1;
}
