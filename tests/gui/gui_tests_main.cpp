// The window tests: one program running each suite in turn; it fails when any suite fails.
#include <QApplication>

int Run_Bench_Panel_Test(int argc, char* argv[]);
int Run_TForm1_Test(int argc, char* argv[]);
int Run_TForm1_Work_Test(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int failures = 0;
    for (auto suite : {Run_TForm1_Test, Run_TForm1_Work_Test, Run_Bench_Panel_Test})
        failures += suite(argc, argv);
    return failures == 0 ? 0 : 1;
}
