object EditWindow_0: TForm
  Left = 246
  Top = 150
  Caption = 'Unit1.pas'
  ClientHeight = 460
  ClientWidth = 730
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  ActiveControl = Editor
  object TabsPanel: TPanel
    Left = 0
    Top = 0
    Width = 730
    Height = 22
    Align = alTop
    BevelOuter = bvNone
    object Unit1Tab: TLabel
      Left = 190
      Top = 4
      Caption = 'Unit1'
      Font.Style = [fsBold]
    end
    object Unit2Tab: TLabel
      Left = 240
      Top = 4
      Caption = 'Unit2'
    end
  end
  object ClassExplorer: TTreeView
    Left = 0
    Top = 22
    Width = 180
    Height = 419
    Align = alLeft
    HideSelection = False
    Images = AppBuilder.PaletteImages
    ReadOnly = True
    TabOrder = 0
  end
  object ExplorerSplitter: TSplitter
    Left = 180
    Top = 22
    Width = 3
    Height = 419
  end
  object Editor: TMemo
    Left = 183
    Top = 22
    Width = 547
    Height = 419
    Align = alClient
    Font.Height = -13
    Font.Name = 'Courier New'
    Lines.Strings = (
      'unit Unit1;'
      ''
      'interface'
      ''
      'uses'
      '  Windows, Messages, SysUtils, Classes, Graphics, Controls, Forms, Dialogs,'
      '  StdCtrls, ExtCtrls, ComCtrls, Menus, ActnList, ToolWin;'
      ''
      'type'
      '  TForm1 = class(TForm)'
      '    MainMenu1: TMainMenu;'
      '    File1: TMenuItem;'
      '    New1: TMenuItem;'
      '    Open1: TMenuItem;'
      '    Save1: TMenuItem;'
      '    N1: TMenuItem;'
      '    Exit1: TMenuItem;'
      '    Edit1: TMenuItem;'
      '    Cut1: TMenuItem;'
      '    Copy1: TMenuItem;'
      '    Paste1: TMenuItem;'
      '    Help1: TMenuItem;'
      '    About1: TMenuItem;'
      '    ToolBar1: TToolBar;'
      '    ToolButton1: TToolButton;'
      '    ToolButton2: TToolButton;'
      '    ToolButton3: TToolButton;'
      '    ToolButton4: TToolButton;'
      '    Panel1: TPanel;'
      '    Label1: TLabel;'
      '    Button1: TButton;'
      '    Button2: TButton;'
      '    Panel2: TPanel;'
      '    TreeView1: TTreeView;'
      '    Splitter1: TSplitter;'
      '    Memo1: TMemo;'
      '    ListView1: TListView;'
      '    StatusBar1: TStatusBar;'
      '    PopupMenu1: TPopupMenu;'
      '    Clear1: TMenuItem;'
      '    SelectAll1: TMenuItem;'
      '    procedure Button1Click(Sender: TObject);'
      '  private'
      '    { Private declarations }'
      '  public'
      '    { Public declarations }'
      '  end;'
      ''
      'var'
      '  Form1: TForm1;'
      ''
      'implementation'
      ''
      'uses Unit2;'
      ''
      '{$R *.DFM}'
      ''
      'procedure TForm1.Button1Click(Sender: TObject);'
      'begin'
      '  Memo1.Lines.Add(''Hello'');'
      'end;'
      ''
      'end.')
    PopupMenu = EditorPopup
    ScrollBars = ssBoth
    TabOrder = 1
    WantTabs = True
    WordWrap = False
  end
  object EditorStatus: TStatusBar
    Left = 0
    Top = 441
    Width = 730
    Height = 19
    AutoHint = False
    SimplePanel = True
    SimpleText = '  1: 1        Insert'
  end
  object EditorPopup: TPopupMenu
    Images = AppBuilder.ImageList1
    Left = 24
    Top = 80
    object EditorCloseItem: TMenuItem
      Action = EditorCloseAction
    end
    object EditorOpenFileItem: TMenuItem
      Action = EditorOpenFileAction
    end
    object EditorLine1: TMenuItem
      Caption = '-'
    end
    object EditorNewEditWindowItem: TMenuItem
      Caption = 'New Edit &Window'
    end
    object EditorBrowseSymbolItem: TMenuItem
      Caption = '&Browse Symbol at Cursor'
    end
    object EditorTopicSearchItem: TMenuItem
      Caption = 'Topic &Search'
      ShortCut = 112
    end
    object EditorLine2: TMenuItem
      Caption = '-'
    end
    object EditorToggleBookmarksItem: TMenuItem
      Caption = '&Toggle Bookmarks'
      object EditorToggleBookmark0Item: TMenuItem
        Caption = 'Bookmark &0'
        ShortCut = 24624
      end
      object EditorToggleBookmark1Item: TMenuItem
        Caption = 'Bookmark &1'
        ShortCut = 24625
      end
      object EditorToggleBookmark2Item: TMenuItem
        Caption = 'Bookmark &2'
        ShortCut = 24626
      end
    end
    object EditorGotoBookmarksItem: TMenuItem
      Caption = '&Goto Bookmarks'
      object EditorGotoBookmark0Item: TMenuItem
        Caption = 'Bookmark &0'
        ShortCut = 16432
      end
      object EditorGotoBookmark1Item: TMenuItem
        Caption = 'Bookmark &1'
        ShortCut = 16433
      end
      object EditorGotoBookmark2Item: TMenuItem
        Caption = 'Bookmark &2'
        ShortCut = 16434
      end
    end
    object EditorLine3: TMenuItem
      Caption = '-'
    end
    object EditorDebugItem: TMenuItem
      Caption = '&Debug'
      object EditorRunToCursorItem: TMenuItem
        Action = EditorRunToCursorAction
      end
      object EditorToggleBreakpointItem: TMenuItem
        Action = EditorToggleBreakpointAction
      end
      object EditorEvaluateItem: TMenuItem
        Action = EditorEvaluateAction
      end
      object EditorAddWatchItem: TMenuItem
        Action = EditorAddWatchAction
      end
    end
    object EditorLine4: TMenuItem
      Caption = '-'
    end
    object EditorReadOnlyItem: TMenuItem
      Action = EditorReadOnlyAction
    end
    object EditorMessageViewItem: TMenuItem
      Caption = '&Message View'
    end
    object EditorViewAsFormItem: TMenuItem
      Action = EditorViewAsFormAction
    end
    object EditorLine5: TMenuItem
      Caption = '-'
    end
    object EditorPropertiesItem: TMenuItem
      Caption = '&Properties'
    end
  end
  object EditorActions: TActionList
    Images = AppBuilder.ImageList1
    Left = 56
    Top = 80
    object EditorCloseAction: TAction
      Category = 'Editor'
      Caption = '&Close Page'
      Hint = 'Close Page|Closes the current page'
      ShortCut = 16499
    end
    object EditorOpenFileAction: TAction
      Category = 'Editor'
      Caption = '&Open File at Cursor'
      Hint = 'Open File at Cursor|Opens the file named at the cursor'
      ImageIndex = 1
      ShortCut = 16397
    end
    object EditorRunToCursorAction: TAction
      Category = 'Editor'
      Caption = '&Run to Cursor'
      Hint = 'Run to Cursor|Runs the program to this line'
      ImageIndex = 9
      ShortCut = 115
    end
    object EditorToggleBreakpointAction: TAction
      Category = 'Editor'
      Caption = 'Toggle &Breakpoint'
      Hint = 'Toggle Breakpoint|Sets or clears a breakpoint on this line'
      ShortCut = 116
    end
    object EditorEvaluateAction: TAction
      Category = 'Editor'
      Caption = '&Evaluate/Modify...'
      Enabled = False
      Hint = 'Evaluate/Modify|Evaluates the expression at the cursor'
      ShortCut = 16502
    end
    object EditorAddWatchAction: TAction
      Category = 'Editor'
      Caption = 'Add &Watch at Cursor'
      Enabled = False
      Hint = 'Add Watch|Watches the expression at the cursor'
      ShortCut = 16500
    end
    object EditorReadOnlyAction: TAction
      Category = 'Editor'
      Caption = 'Read On&ly'
      Hint = 'Read Only|Keeps the file from being changed'
    end
    object EditorViewAsFormAction: TAction
      Category = 'Editor'
      Caption = '&View as Form'
      Hint = 'View as Form|Shows the form of this unit'
      ImageIndex = 14
      ShortCut = 32891
    end
  end
end
