#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace ostrel::app {

inline constexpr const char* usage = R"(用法：
  ostrel [--root 資料夾]                               啟動程式
  ostrel [--root 資料夾] admin init                    建立資料夾、設定檔與資料表
  ostrel [--root 資料夾] admin account 帳號 等級       新增或重設帳號(密碼由標準輸入讀取)
  ostrel [--root 資料夾] admin setting s_wpwd          設定網站教師帳號的預設密碼(由標準輸入讀取)
  ostrel [--root 資料夾] admin pass-phrase             設定刪除指定資料的通關密語(由標準輸入讀取)
  ostrel [--root 資料夾] admin console-role 帳號       給 PostgreSQL 的帳號命令視窗的權限，並記入設定檔
  ostrel [--root 資料夾] admin copy-store 來源 目的    在 SQLite 檔與 PostgreSQL 之間複製所有資料表
  ostrel [--root 資料夾] admin import-predecessor 舊系統資料夾 [程式…]
                                                       轉入舊系統的資料表；程式以名稱或 1 至 9 指定，不指定則依序執行全部九個)";

/// Set-up without a display: runs the words after "admin", and returns what to tell the administrator.
std::string run_admin(const std::filesystem::path& root, std::span<const std::string> words,
                      const std::function<std::string()>& read_password);

/// A line of standard input, not echoed on a terminal.
std::string read_secret_line();

}  // namespace ostrel::app
