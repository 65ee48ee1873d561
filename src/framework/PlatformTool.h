// Flags of the platform the program was built for. This is the desktop build: a PC,
// and inside the development editor only when the developer switch says so.
#pragma once

class PlatformTool {
 public:
  static bool IsEditor() { return Editor(); }
  static bool IsAndroid() { return false; }
  static bool IsAndroidNoE() { return IsAndroid() && !IsEditor(); }
  static bool IsIOS() { return false; }
  static bool IsIOSNoE() { return IsIOS() && !IsEditor(); }
  static bool IsPC() { return true; }
  static bool IsPCNoE() { return IsPC() && !IsEditor(); }

  // Set once at start-up from the developer switch of the command line.
  static void SetEditor(bool editor) { Editor() = editor; }

 private:
  static bool& Editor() {
    static bool editor = false;
    return editor;
  }
};
